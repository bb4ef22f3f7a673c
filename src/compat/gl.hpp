#pragma once

// The OpenGL entry points: libepoxy's loader on the desktop; the browser's WebGL 2 is
// OpenGL ES 3.0 and needs no loader.
#if __has_include(<epoxy/gl.h>)
#include <epoxy/gl.h>
#else
#include <GLES3/gl3.h>
#endif
