#include "CKmRectangle.h"

CKmRectangle::~CKmRectangle() = default;
