#ifndef KORCommandHeader_h
#define KORCommandHeader_h

#include <string>

class KORCommand;

typedef KORCommand* (*KORCommandFactory)();
// How a library hands a header's argument (a text, or null) to the entry of a command that takes one.
typedef KORCommand* (*KORCommandArgumentFactory)(void* iArgument);

// A command header: a name under which a command can be started, found in the list of the headers
// alive (the latest one made for a name). Its command is made by a factory given by the caller, or by
// the entry "fctCreate<class>" exported by a library loaded by name; an entry that takes an argument
// receives the header's, through what its library registered for it when loaded. A header without
// either, an unavailable one, or one whose entry cannot be found starts nothing: StartCommand answers
// null.
class KORCommandHeader
{
public:
  KORCommandHeader(const char* iName, const char* iLibraryName = nullptr, const char* iClassName = nullptr);
  KORCommandHeader(const char* iName, KORCommandFactory iFactory);
  virtual ~KORCommandHeader();
  KORCommandHeader(const KORCommandHeader&) = delete;
  KORCommandHeader& operator=(const KORCommandHeader&) = delete;

  static KORCommandHeader* GetHeaderFromList(const char* iName);
  // Called by a library at load for each exported entry that takes an argument; the last one
  // registered for a library and class is used.
  static void RegisterArgumentEntry(const char* iLibraryName, const char* iClassName, KORCommandArgumentFactory iFactory);

  const std::string& GetName() const { return _name; }
  const std::string& GetLibraryName() const { return _libraryName; }
  const std::string& GetClassName() const { return _className; }
  void SetArgument(void* iArgument) { _argument = iArgument; }
  void* GetArgument() const { return _argument; }
  void SetAvailability(int iAvailable) { _available = iAvailable; }
  int GetAvailability() const { return _available; }

  // The command made; one made with a command mode is activated by the loop once the current event
  // is handled, so that the caller may still set it up.
  KORCommand* StartCommand();
  KORCommand* StartCommand(void* iArgument);

private:
  std::string _name;
  std::string _libraryName;
  std::string _className;
  KORCommandFactory _factory = nullptr;
  void* _argument = nullptr;
  int _available = 1;
};

#endif
