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

  // The registered format of that name; null when none is.
  static KORFormat* GetRegisteredFormat(const char* iName);
  // Registers a format (once per name) and answers it.
  static KORFormat* RegisterFormat(const char* iName);

private:
  std::string _name;
};

#endif
