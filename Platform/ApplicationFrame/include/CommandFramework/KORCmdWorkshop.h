#ifndef KORCmdWorkshop_h
#define KORCmdWorkshop_h

#include <string>

// A workshop of the application and its current workbench (none until one is set). Every workshop
// alive is in one global list, the latest made first (GetGlobal, then GetNext).
class KORCmdWorkshop
{
public:
  explicit KORCmdWorkshop(const char* iName);
  ~KORCmdWorkshop();
  KORCmdWorkshop(const KORCmdWorkshop&) = delete;
  KORCmdWorkshop& operator=(const KORCmdWorkshop&) = delete;

  static KORCmdWorkshop* GetGlobal();
  KORCmdWorkshop* GetNext() const { return _next; }
  const std::string& GetName() const { return _name; }
  // Null when the workshop has no current workbench.
  const char* GetCurrentWorkbench() const { return _workbench.empty() ? nullptr : _workbench.c_str(); }
  void SetCurrentWorkbench(const char* iName) { _workbench = iName ? iName : ""; }

private:
  std::string _name;
  std::string _workbench;
  KORCmdWorkshop* _next = nullptr;
};

#endif
