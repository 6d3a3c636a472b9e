#ifndef KORCmdStarter_h
#define KORCmdStarter_h

#include <string>

class KORCmdStarterRep;

// An entry of a menu or toolbar: its name, a persistence value kept as given, the next entry and the
// representation the header built for it (not owned: the header destroys it).
class KORCmdStarter
{
public:
  KORCmdStarter(const char* iName, int iPersistence) : _name(iName ? iName : ""), _persistence(iPersistence) {}
  KORCmdStarter(const KORCmdStarter&) = delete;
  KORCmdStarter& operator=(const KORCmdStarter&) = delete;
  virtual ~KORCmdStarter() = default;

  const std::string& GetName() const { return _name; }
  int GetPersistence() const { return _persistence; }
  void SetNext(KORCmdStarter* iNext) { _next = iNext; }
  KORCmdStarter* GetNext() const { return _next; }
  void SetRep(KORCmdStarterRep* iRep) { _rep = iRep; }
  KORCmdStarterRep* GetRep() const { return _rep; }

private:
  std::string _name;
  int _persistence;
  KORCmdStarter* _next = nullptr;
  KORCmdStarterRep* _rep = nullptr;
};

#endif
