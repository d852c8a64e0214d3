#pragma once

#include "nimbus/base/Log.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace aerilo::test {

// Watches the log for as long as it lives: every line still goes to standard
// error, and every error line must be one the test said it expects. A test
// that installs its own LogCapture takes the lines over while it lives and
// judges them itself.
class LoggedErrorCheck {
public:
    LoggedErrorCheck() {
        previous_ = nimbus::Log::setSink(
            [this](nimbus::LogPriority priority, const std::string& tag, const std::string& text) {
                if (priority >= nimbus::LogPriority::ERROR) {
                    errors_.push_back(tag + ": " + text);
                }
                std::fprintf(stderr, "%c/%s: %s\n", nimbus::Log::priorityLetter(priority),
                             tag.c_str(), text.c_str());
            });
    }
    ~LoggedErrorCheck() { nimbus::Log::setSink(std::move(previous_)); }
    LoggedErrorCheck(const LoggedErrorCheck&) = delete;
    LoggedErrorCheck& operator=(const LoggedErrorCheck&) = delete;

    // Error lines holding `fragment` are expected, and at least one must come.
    void expect(std::string fragment) { expected_.push_back({std::move(fragment), false, true}); }
    // Error lines holding `fragment` may come: they follow from how the
    // fixture runs the game, not from what a test does.
    void allow(std::string fragment) { expected_.push_back({std::move(fragment), false, false}); }

    // Fails the test for each error line nothing expected or allowed, and for
    // each expectation no error line met; then starts afresh.
    void check() {
        for (const std::string& error : errors_) {
            bool expected = false;
            for (Expected& e : expected_) {
                if (error.find(e.fragment) != std::string::npos) {
                    e.met = true;
                    expected = true;
                }
            }
            if (!expected) {
                ADD_FAILURE() << "unexpected error logged: " << error
                              << "\n(a test that provokes it says so with expectLoggedError)";
            }
        }
        for (const Expected& e : expected_) {
            if (e.required && !e.met) {
                ADD_FAILURE() << "an error holding \"" << e.fragment
                              << "\" was expected but never logged";
            }
        }
        errors_.clear();
        std::erase_if(expected_, [](const Expected& e) { return e.required; });
    }

private:
    struct Expected {
        std::string fragment;
        bool met;
        bool required;
    };

    nimbus::Log::Sink previous_;
    std::vector<std::string> errors_;
    std::vector<Expected> expected_;
};

} // namespace aerilo::test
