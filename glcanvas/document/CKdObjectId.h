#pragma once
// The preview build's CKdObjectId: the OpenGL library's class (KgDocumentBackEnd.h).
#include "KgDocumentBackEnd.h"
