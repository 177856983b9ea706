#pragma once
#include <stdexcept>
#include <string>

namespace Runtime::DataBase::General::GameCFG {

// A configuration file that cannot be used: missing, not JSON, or a field missing, of the wrong
// kind or out of range. The message reads "<file>: <field>: <problem>"; the field is a path such
// as "PlayerPoolSequence.Elements[2].ValueSideA", or "<document>" for the file as a whole.
class ConfigLoadError : public std::runtime_error {
public:
    ConfigLoadError(std::string file, std::string field, const std::string& problem)
        : std::runtime_error(file + ": " + field + ": " + problem), _file(std::move(file)),
          _field(std::move(field)) {}

    const std::string& File() const { return _file; }
    const std::string& Field() const { return _field; }

private:
    std::string _file;
    std::string _field;
};

} // namespace Runtime::DataBase::General::GameCFG
