#include "cli/error_report.hpp"

#include <ostream>
#include <utility>

#include "cli/json_values.hpp"
#include "cli/visible_text.hpp"

namespace hilalix {

ErrorForm ErrorsOption(const std::vector<std::string>& args) {
    ErrorForm form = ErrorForm::Text;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--") break;
        if (args[i] == "--errors=json" || (args[i] == "--errors" && i + 1 < args.size() && args[i + 1] == "json"))
            form = ErrorForm::JsonLines;
        else if (args[i].rfind("--errors", 0) == 0)
            form = ErrorForm::Text;
    }
    return form;
}

ErrorReport::ErrorReport(std::ostream& err, std::string command, ErrorForm form)
    : err_(err), command_(std::move(command)), form_(form) {}

int ErrorReport::Fail(const std::string& message) const {
    Write("error", message);
    return 2;
}

void ErrorReport::Warn(const std::string& message) const { Write("warning", message); }

void ErrorReport::Write(const char* level, const std::string& message) const {
    if (form_ == ErrorForm::Text) {
        // Messages quote arguments and file contents: no control character through.
        err_ << "hilalix" << (command_.empty() ? "" : " " + VisibleText(command_)) << ": " << VisibleText(message) << '\n';
        return;
    }
    // "--place Atlantis: no such place": the argument is the part before the first ": ".
    Json j;
    j["level"] = level;
    j["command"] = command_.empty() ? Json(nullptr) : Json(command_);
    const std::size_t colon = message.find(": ");
    const bool named = message.rfind("--", 0) == 0 && colon != std::string::npos;
    j["argument"] = named ? Json(message.substr(0, colon)) : Json(nullptr);
    j["message"] = message;
    if (std::string(level) == "error") j["status"] = 2;
    err_ << j.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace hilalix
