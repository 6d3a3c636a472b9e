#ifndef KORFormat_h
#define KORFormat_h

#include <string>

// A format a conversion is asked for, known by its name. Registered formats live as long as the process
// and are found by name; a caller may also make a format of its own.
class KORFormat
{
public:
  explicit KORFormat(const char* iName) : _name(iName ? iName : "") {}

  const char* GetName() const { return _name.c_str(); }
  // The name shown to a user; empty until given.
  const char* GetFullName() const { return _fullName.c_str(); }
  void SetFullName(const char* iFullName) { _fullName = iFullName ? iFullName : ""; }

  // The registered format of that name; null when none is.
  static KORFormat* GetRegisteredFormat(const char* iName);
  // Registers a format (once per name) and answers it.
  static KORFormat* RegisterFormat(const char* iName);

private:
  std::string _name;
  std::string _fullName;
};

#endif
