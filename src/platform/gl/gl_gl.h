// The OpenGL 4.5 core declarations the backend calls. The functions come straight from the
// dispatch library, so no loader is needed; they act on the context current on the thread.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
