#include "KORBrpError.h"
#include "KORBrpGraph.h"
#include "KORBrpOStream.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORBrpTraces.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace
{
// The last creating scope a check verified, kept from one check to the next.
const KORBrpScope* gKORBrpCheckedScope = nullptr;

bool KORBrpCheckSwitch()
{
  static const bool set = std::getenv("KORBRPCHECK") != nullptr;
  return set;
}

// Counts findings and writes them: the first one brings the header and the graph's dump.
class KORBrpChecker
{
public:
  explicit KORBrpChecker(const KORBrpGraph& iGraph) : _graph(iGraph) {}

  void Error(const char* iText, unsigned long iElement, const std::function<void()>& iDetail = nullptr)
  {
    Finding(true, iText, iElement, iDetail);
  }
  void Warning(const char* iText, unsigned long iElement, const std::function<void()>& iDetail = nullptr)
  {
    Finding(false, iText, iElement, iDetail);
  }
  int Errors() const { return _errors; }
  int Warnings() const { return _warnings; }

private:
  void Finding(bool iError, const char* iText, unsigned long iElement, const std::function<void()>& iDetail)
  {
    const bool first = _errors == 0 && _warnings == 0;
    if (!iError)
      brpCerr << " Warning ";
    brpCerr << iText << " #" << iElement << brpEndl;
    brpCerr.flush();
    if (first)
    {
      brpCerr << (iError ? "Error during BrpGraphchecking" : "Warning during BrpGraphchecking") << brpEndl;
      _graph.Dump();
    }
    if (iDetail)
    {
      iDetail();
      brpCerr << brpEndl;
      brpCerr.flush();
    }
    if (iError)
      ++_errors;
    else
      ++_warnings;
  }

  const KORBrpGraph& _graph;
  int _errors = 0;
  int _warnings = 0;
};
} // namespace

int KORBrpGraph::CheckItAll() const
{
  if (!KORBrpTraces::On && !KORBrpCheckSwitch())
    return 0;
  KORBrpChecker checker(*this);
  std::vector<long> features;
  std::unordered_set<const KORBaseUnknown*> objects;
  std::vector<const KORBrpObject*> scoped;
  for (const KORBrpScope* scope : _scopes)
  {
    const unsigned long element = scope ? scope->GetBrpEle() : 0;
    if (!scope)
      continue;
    if (scope->GetTypeNumber() != SCOPE)
      checker.Error("That Scope is Not a Scope", element);
    const long feature = scope->GetAssociatedFeature();
    if (feature == 0)
      checker.Error("That Scope has no associated feature", element);
    if (!scope->IsPassive())
    {
      if (std::find(features.begin(), features.end(), feature) != features.end())
        checker.Error("That Scope shares its feature with another one", element,
                      [&] { brpCerr << " Scope #" << element << " uses a feature already in use F" << feature; });
      else
        features.push_back(feature);
    }
    const int objectCount = scope->GetNbAssociatedObjects();
    if (objectCount == 0)
      checker.Warning("That Scope has no associated object(fr)", element);
    for (int j = 1; j <= objectCount; ++j)
    {
      const KORBaseUnknown* object = scope->GetAssociatedObject(j);
      if (!object)
        checker.Error("That Scope is associated to a null object", element, [&] {
          brpCerr << " Scope #" << element << " associated to a null object " << j << " out of " << objectCount;
        });
      else if (objects.count(object))
        checker.Error("That Scope shares its fr with another one", element, [&] {
          brpCerr << " Scope #" << element << " uses an associate already in use frO" << static_cast<const void*>(object);
        });
      else
        objects.insert(object);
    }
    const int nodeCount = scope->GetNbNodes();
    if (nodeCount == 0)
      checker.Warning("That Scope contains no Nodes(fr)", element);
    for (int k = nodeCount; k >= 1; --k)
    {
      const KORBrpObject* node = scope->GetNode(k);
      if (!node)
        checker.Error("That Scope is associated to a null Node", element, [&] {
          brpCerr << " Scope #" << element << " associated to a null Node " << k << " out of " << nodeCount;
        });
      scoped.push_back(node);
    }
  }
  std::sort(scoped.begin(), scoped.end());
  scoped.erase(std::unique(scoped.begin(), scoped.end()), scoped.end());
  std::unordered_set<const KORBrpObject*> remaining(scoped.begin(), scoped.end());
  objects.clear();
  const std::unordered_set<const KORBrpObject*> known(_nodes.begin(), _nodes.end());
  for (const KORBrpObject* node : _nodes)
  {
    if (!node)
      continue;
    const unsigned long element = node->GetBrpEle();
    if (node->GetTypeNumber() != OBJECT)
      checker.Error("That Object is Not an object(si)", element);
    if (node->IsDeleted())
      checker.Error("That Object is Deleted", element);
    if (!remaining.erase(node))
      checker.Error("That node belongs to no scope ", element);
    if (node->GetGraph() != this)
      checker.Error("That node does not belongs to the current graph scope ", element);
    const KORBrpScope* creator = node->GetCreatingScope();
    if (creator != gKORBrpCheckedScope || !gKORBrpCheckedScope)
    {
      gKORBrpCheckedScope = creator;
      if (!creator)
        checker.Error("That node is created in a Null scope ", element);
      else if (!_scopes.Locate(creator))
      {
        checker.Error("That node is created in an unknown scope ", element, [&] {
          brpCerr << " Node #" << element << " associated to an unknown scope #" << creator->GetBrpEle();
        });
        gKORBrpCheckedScope = nullptr;
      }
    }
    const int fatherCount = node->GetNbParents();
    for (int j = 1; j <= fatherCount; ++j)
    {
      const KORBrpObject* father = node->GetParent(j);
      if (!father)
        checker.Error("That node has a null father ", element, [&] {
          brpCerr << " Node #" << element << " has  a null father " << j << " out of " << fatherCount;
        });
      else if (!known.count(father))
        checker.Error("That node has an Unknown father ", element, [&] {
          brpCerr << " Node #" << element << " has an Unknown father #" << father->GetBrpEle();
        });
    }
    const int objectCount = node->GetNbAssociatedObjects();
    if (objectCount == 0)
      checker.Warning("That Node has no associated object", element);
    for (int j = 1; j <= objectCount; ++j)
    {
      const KORBaseUnknown* object = node->GetAssociatedObject(j);
      if (!object)
        checker.Error("That Node is associated to a null object", element, [&] {
          brpCerr << " Node #" << element << " associated to a null object " << j << " out of " << objectCount;
        });
      else if (objects.count(object))
        checker.Warning("That Node shares its geom with another one", element, [&] {
          brpCerr << " Node #" << element << " uses an associate already in use O" << static_cast<const void*>(object);
        });
      else
        objects.insert(object);
    }
  }
  if (!remaining.empty())
  {
    const unsigned long left = remaining.size();
    checker.Error("There are nodes belonging to no known Scopes", left);
  }
  if (checker.Errors() == 0)
    return 0;
  brpCerr << "BrpGraph invalid  " << checker.Errors() << " errors, " << checker.Warnings() << " warnings" << brpEndl;
  brpCerr << " Generic Naming Graph invalid , cannot be saved. " << "Aborting... " << brpEndl;
  brpCerr.flush();
  // The caller decides: a graph that cannot be saved is refused, the process goes on.
  KORBrpThrow(0x20002, "Generic Naming Graph invalid", "Generic Naming Graph invalid , cannot be saved");
}
