#pragma once
// The preview build's CKdEnum: the OpenGL library's class (KgDocumentBackEnd.h).
#include "KgDocumentBackEnd.h"
