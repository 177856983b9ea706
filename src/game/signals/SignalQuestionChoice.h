#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Signals {

// Reference signal: fired as a shared object (SignalQuestionChoice::Create), so that every
// subscriber receives the same one. Action receives the player's answer.
struct SignalQuestionChoice {
    SignalQuestionChoice(std::string title, std::function<void(bool)> action)
        : Title(std::move(title)), Action(std::move(action)) {}

    static std::shared_ptr<SignalQuestionChoice> Create(std::string title, std::function<void(bool)> action) {
        return std::make_shared<SignalQuestionChoice>(std::move(title), std::move(action));
    }

    std::string Title;
    std::function<void(bool)> Action;
};

} // namespace Signals
