#ifndef KORFormat_h
#define KORFormat_h

#include <string>

// A target format of a conversion, known by its name ("KORVA_SPEC", "KORVA_RESULT", ...).
class KORFormat
{
public:
  explicit KORFormat(const char* iName) : _name(iName ? iName : "") {}

  const char* GetName() const { return _name.c_str(); }
  // The process's format of that name, made on first request and kept for the process; null for a null
  // or empty name.
  static KORFormat* GetRegisteredFormat(const char* iName);

private:
  std::string _name;
};

#endif
