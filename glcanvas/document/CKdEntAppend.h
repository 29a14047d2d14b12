#pragma once
// The preview build's CKdEntAppend: the OpenGL library's class (KgDocumentBackEnd.h).
#include "KgDocumentBackEnd.h"
