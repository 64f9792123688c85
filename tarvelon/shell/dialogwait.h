#pragma once

#include <functional>

class QObject;

/// Does the work at once, or, while a dialog or menu runs, after the last of them has returned: they or their workers
/// may be using the channel windows. Nothing is done if `context` goes first.
void afterDialogs(QObject* context, const std::function<void()>& work);
