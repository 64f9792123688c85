#pragma once

#include <memory>

namespace ovix {

/// A library's one state object, made on first use. An export holds this reference for the length of its call.
template <typename State>
std::shared_ptr<State> instance()
{
    static const std::shared_ptr<State> state = std::make_shared<State>();
    return state;
}

} // namespace ovix
