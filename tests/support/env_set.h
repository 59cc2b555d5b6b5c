/*
 * Sets an environment variable for the life of one object. When the object is destroyed, it puts
 * back the earlier value, or removes the variable if there was none.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace hana::test {

// Sets an environment variable for one scope.
class EnvSet {
  public:
    EnvSet(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvSet() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }
    EnvSet(const EnvSet&) = delete;
    EnvSet& operator=(const EnvSet&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace hana::test
