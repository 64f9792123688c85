#pragma once

#include <QOpenGLContext>

/// False on a display without OpenGL, where a chart series that asks for it would stay blank.
inline bool canDrawWithOpenGl()
{
    static const bool available = QOpenGLContext().create();
    return available;
}
