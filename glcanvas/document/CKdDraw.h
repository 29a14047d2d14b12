#pragma once
// The preview build's CKdDraw: the OpenGL library's class (KgDocumentBackEnd.h).
#include "KgDocumentBackEnd.h"
