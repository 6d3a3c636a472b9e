#ifndef KORPathElementAgent_h
#define KORPathElementAgent_h

#include "KORDialogAgent.h"
#include "KORPathElement.h"

#include <string>
#include <vector>

// An agent valued by a picked path. With an element type (an interface's class name) it takes only a
// path whose leaf object offers that interface; without one it takes any pick, an empty path too. A
// mouse move (KORMove) is no pick.
class KORPathElementAgent : public KORDialogAgent
{
public:
  KORPathElementAgent(const char* iName, const char* iElementType = nullptr, int iBehavior = 0);

  const std::string& GetElementType() const { return _elementType; }
  int OfferPick(const KORPathElement& iPath, KORNotification* iNotification) override;
  // The path taken (null while the agent has no value), and every path taken since it was last emptied.
  KORPathElement* GetValue();
  const std::vector<KORPathElement>& GetListOfValues() const { return _values; }

private:
  bool Accepts(const KORPathElement& iPath) const;

  std::string _elementType;
  std::vector<KORPathElement> _values;
};

#endif
