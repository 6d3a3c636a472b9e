#ifndef KORWorkshopElement_h
#define KORWorkshopElement_h

#include <memory>
#include <string>
#include <utility>
#include <vector>

// What a workshop configuration builds for its workbench, kept for whoever reads it: workbenches,
// toolbars, menu containers, starters and separators, each with its name and persistence, its first
// child and its next sibling (both owned), a workbench's menu (owned), a starter's command header, a
// toolbar's views, and the anchor and customer names of menu elements. Nothing is shown.
class KORWorkshopElement
{
public:
  enum class Kind
  {
    Workbench,
    Toolbar,
    Container,
    Starter,
    Separator
  };

  KORWorkshopElement(Kind iKind, const char* iName, int iPersistence);
  ~KORWorkshopElement();
  KORWorkshopElement(const KORWorkshopElement&) = delete;
  KORWorkshopElement& operator=(const KORWorkshopElement&) = delete;

  Kind GetKind() const { return _kind; }
  const std::string& GetName() const { return _name; }
  int GetPersistence() const { return _persistence; }

  // Each takes the element given (null clears) and deletes the one it replaces; the pointer is
  // answered for chaining.
  KORWorkshopElement* SetChild(std::unique_ptr<KORWorkshopElement> iChild);
  KORWorkshopElement* SetNext(std::unique_ptr<KORWorkshopElement> iNext);
  KORWorkshopElement* SetMenu(std::unique_ptr<KORWorkshopElement> iMenu);
  KORWorkshopElement* GetChild() const { return _child.get(); }
  KORWorkshopElement* GetNext() const { return _next.get(); }
  KORWorkshopElement* GetMenu() const { return _menu.get(); }

  void SetCommand(const char* iHeader, int iFlag);
  const std::string& GetCommand() const { return _command; }
  int GetCommandFlag() const { return _commandFlag; }
  void AddView(int iFirst, int iSecond) { _views.emplace_back(iFirst, iSecond); }
  const std::vector<std::pair<int, int>>& GetViews() const { return _views; }
  void SetAnchorName(const char* iName) { _anchor = iName ? iName : ""; }
  const std::string& GetAnchorName() const { return _anchor; }
  void SetCustomerName(const char* iName) { _customer = iName ? iName : ""; }
  const std::string& GetCustomerName() const { return _customer; }

  // The children in order (the child, then its next siblings).
  std::vector<const KORWorkshopElement*> GetChildren() const;
  // The first element of that name in this element's tree (itself, its menu, children and their
  // trees, then its siblings' trees), null when none.
  const KORWorkshopElement* Find(const std::string& iName) const;

private:
  Kind _kind;
  std::string _name;
  int _persistence;
  std::unique_ptr<KORWorkshopElement> _child;
  std::unique_ptr<KORWorkshopElement> _next;
  std::unique_ptr<KORWorkshopElement> _menu;
  std::string _command;
  int _commandFlag = 0;
  std::vector<std::pair<int, int>> _views;
  std::string _anchor;
  std::string _customer;
};

#endif
