/*
 * Queues characters as key codes and hands them out in order, dropping holds placed at the current
 * read count and throwing when the queue is empty.
 */
#include "platform/headless/headless_backend.hpp"

namespace hilalix {

void ScriptedKeyboard::Type(std::string_view text) {
    for (char c : text) queue_.push_back(static_cast<std::uint8_t>(c));
}

std::uint8_t ScriptedKeyboard::ReadKey() {
    if (queue_.empty()) throw ScriptExhausted();
    while (!holds_.empty() && holds_.front() == read_) holds_.pop_front();
    const std::uint8_t k = queue_.front();
    queue_.pop_front();
    ++read_;
    return k;
}

}  // namespace hilalix
