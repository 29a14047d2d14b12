#include "CKmBase.h"

CKmBase::~CKmBase() = default;
