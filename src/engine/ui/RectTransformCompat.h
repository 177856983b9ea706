#pragma once
// The core module's RectTransform header and the renderer's batch header both declare an
// engine::Rect (min and size there, min and max here). The UI needs both in one translation unit,
// so it sees the rectangle of RectTransform under the name RectTransformRect (same layout, same
// fields) and keeps engine::Rect for the renderer's pixels. Include this instead of
// engine/core/RectTransform.h in the UI, before anything else includes it.
#define Rect RectTransformRect
#include "engine/core/RectTransform.h"
#undef Rect
