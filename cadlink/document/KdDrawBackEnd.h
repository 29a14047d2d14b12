#pragma once
// The drawing back-end of the sources built once per back-end (the drawing
// document, the plug-in's generators): the CAD host's CKdDraw, CKdObjectId,
// CKdEnum and CKdEntAppend, or in the OpenGL build the preview library's
// classes under those names (KgDocumentBackEnd.h).
#include "KdDocumentBuild.h"

#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
#include "KgDocumentBackEnd.h"
#else
#include "CKdDraw.h"
#include "CKdEntAppend.h"
#include "CKdEnum.h"
#include "CKdObjectId.h"
#endif
