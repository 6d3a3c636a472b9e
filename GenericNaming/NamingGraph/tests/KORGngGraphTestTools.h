#ifndef KORGngGraphTestTools_h
#define KORGngGraphTestTools_h

#include "KORBrpGraph.h"
#include "KORBrpLocation.h"
#include "KORBrpOStream.h"
#include "KORBrpObject.h"
#include "KORBrpOctetEncoders.h"
#include "KORBrpOctetIO.h"
#include "KORBrpScope.h"
#include "KORBrpTraces.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using KORBrpBytes = std::vector<unsigned char>;

inline _SEQUENCE_octet KORTestOctets(const KORBrpBytes& iBytes) { return KORBrpMakeOctets(iBytes); }
inline KORBrpBytes KORTestBytes(const _SEQUENCE_octet& iOctets) { return KORBrpOctetVector(iOctets); }

// A label owned by the test; erased at the end.
struct KORLabelEraser
{
  void operator()(KORBrpLocation* iLabel) const
  {
    if (iLabel)
      iLabel->Erase();
  }
};
using KORTestLabel = std::unique_ptr<KORBrpLocation, KORLabelEraser>;

inline KORTestLabel KORTestIdentity(long iFeature, const char* iName, std::initializer_list<const KORBrpLocation*> iIds = {})
{
  KORTestLabel label(new KORBrpLocation());
  label->SetCreatingSpecId(KORBrpWrite(iFeature));
  if (iName && *iName)
    label->SetName(KORBrpWrite(KORString(iName)));
  for (const KORBrpLocation* id : iIds)
    label->AddIdentifier(id);
  return label;
}

inline KORTestLabel KORTestModification(std::initializer_list<const KORBrpLocation*> iParents)
{
  KORTestLabel label(new KORBrpLocation());
  label->SetModification();
  for (const KORBrpLocation* parent : iParents)
    label->AddParent(parent);
  return label;
}

// A graph owned by the test (its last reference released at the end).
struct KORGraphReleaser
{
  void operator()(KORBrpGraph* iGraph) const
  {
    if (iGraph)
      iGraph->Release();
  }
};
using KORTestGraph = std::unique_ptr<KORBrpGraph, KORGraphReleaser>;

// The traces and warnings of the graph library written into a string for the life of the object;
// iTraces switches the traces on meanwhile.
class KORBrpOutputCapture
{
public:
  explicit KORBrpOutputCapture(bool iTraces = false)
    : _savedOn(KORBrpTraces::On), _savedCout(brpCout.GetStream()), _savedCerr(brpCerr.GetStream())
  {
    KORBrpTraces::On = iTraces ? 1 : 0;
    brpCout.SetStream(&_text);
    brpCerr.SetStream(&_text);
  }
  ~KORBrpOutputCapture()
  {
    KORBrpTraces::On = _savedOn;
    brpCout.SetStream(_savedCout);
    brpCerr.SetStream(_savedCerr);
  }
  KORBrpOutputCapture(const KORBrpOutputCapture&) = delete;
  KORBrpOutputCapture& operator=(const KORBrpOutputCapture&) = delete;
  std::string Text() const { return _text.str(); }

private:
  long _savedOn;
  std::ostream* _savedCout;
  std::ostream* _savedCerr;
  std::ostringstream _text;
};

// Recomputes every membership count from the lists: a node counts its listings in the node lists of
// scopes that are not erased; a scope counts the graph's unit while active, the father links from
// nodes of other (not erased) scopes to its nodes, and the listings of its nodes in other scopes.
inline void KORExpectMembershipCounts(const KORBrpGraph& iGraph, const std::vector<KORBrpScope*>& iScopes)
{
  std::map<const KORBrpRoot*, unsigned long> expected;
  for (const KORBrpScope* scope : iScopes)
    expected[scope] = scope->IsDeleted() ? 0 : (scope->IsPassive() ? 0 : 1);
  for (const KORBrpScope* scope : iScopes)
  {
    if (scope->IsDeleted())
      continue;
    for (int i = 1; i <= scope->GetNbNodes(); ++i)
    {
      const KORBrpObject* node = scope->GetNode(i);
      ++expected[node];
      const KORBrpScope* creator = node->GetCreatingScope();
      if (creator && creator != scope)
        ++expected[creator];
      if (creator != scope)
        continue;
      for (int j = 1; j <= node->GetNbParents(); ++j)
      {
        const KORBrpScope* fatherScope = node->GetParent(j) ? node->GetParent(j)->GetCreatingScope() : nullptr;
        if (fatherScope && fatherScope != scope)
          ++expected[fatherScope];
      }
    }
  }
  for (const auto& [item, count] : expected)
    EXPECT_EQ(item->GetCtr(), count) << "item *" << item->GetBrpEle();
  // The graph lists exactly the counted items.
  for (int i = 1; i <= iGraph.GetNbNodes(); ++i)
    EXPECT_GT(iGraph.GetNode(i)->GetCtr(), 0u);
  for (int i = 1; i <= iGraph.GetNbScopes(); ++i)
    EXPECT_GT(iGraph.GetScope(i)->GetCtr(), 0u);
}

#endif
