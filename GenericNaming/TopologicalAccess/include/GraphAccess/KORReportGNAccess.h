#ifndef KORReportGNAccess_h
#define KORReportGNAccess_h

#include "KORBaseUnknown_var.h"
#include "KORBrpLists.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORListValKORString.h"
#include "KORString.h"

class KORBrpGraph;
class KORBrpLocation;
class KORBrpObject;
class KORBrpScope;

// How the operation reports and the B-rep access use the naming graph: labels, scopes, nodes and
// their topological elements, searches, classification and dumps. Errors are the report errors with
// the id 0x20001.
class KORReportGNAccess
{
public:
  enum NodeType
  {
    ModificationNode = 0,
    CreationNode = 1,
    CoveringNode = 2,
    CoveredNode = 3
  };

  // Labels.
  static KORString* BuildGNLabel(long iSpecId, const KORListValKORString& iLabels, const KORString& iName);
  static void EditGNLabel(KORString iLabel, long& oSpecId, KORListValKORString& ioLabels, KORString& oName);
  static void DumpGNLabel(const KORString& iLabel);
  static KORString GetEtiquette(const KORBrpObject* iNode);

  // Links and info.
  static void CreateGenerLinkBetweenNodes(KORBrpObject* iNode, const KORListPtrKORBrpObject& iFathers);
  static void CreateReplaceLinkBetweenNodes(KORBrpObject* iNode, const KORListPtrKORBrpObject& iFathers);
  static void PutInfoNameOnNode(KORBrpObject* iNode, const KORString& iName);

  // Scopes and nodes.
  static KORBrpScope* GetScope(const KORBrpGraph* iGraph, long iFeatureId);
  static void DeleteScope(KORBrpScope* iScope);
  static void PutInScope(KORBrpObject* iNode, KORBrpScope* iScope);
  static KORBrpObject* CreateNode(KORBrpGraph* iGraph, KORBrpScope* iScope);
  static KORListPtrKORBrpObject* GetNodesFromScope(const KORBrpScope* iScope);
  static KORBrpScope* FindScope(const KORBrpGraph* iGraph, const KORBaseUnknown_var& iObject);
  static void SetFeature(KORBrpScope* iScope, const KORBaseUnknown_var& iFeature);
  static KORBaseUnknown_var GetFeature(const KORBrpScope* iScope);

  // Topological elements.
  static void SetTopoElts(KORBrpObject* iNode, const KORListValKORBaseUnknown_var& iElements);
  static KORListValKORBaseUnknown_var* GetTopoElts(const KORBrpObject* iNode);
  static KORListValKORBaseUnknown_var* GetTopoElts(const KORListPtrKORBrpObject& iNodes);
  static int IsAssociatedTo(const KORBaseUnknown_var& iObject, const KORBrpObject* iNode);
  static int IsIncluded(const KORBrpObject* iNode, const KORListPtrKORBrpObject& iList);

  // Search.
  static int FindNodes(const KORBrpScope* iScope, const KORBaseUnknown_var& iObject, KORListPtrKORBrpObject& oResult);
  static KORBrpObject* GetFsur(const KORBrpScope* iScope, const KORBrpLocation* iLabel);
  static KORBrpObject* FindFsurNodes(const KORBrpScope* iScope, const KORBaseUnknown_var& iObject);
  static KORBrpObject* GetFsur(const KORBrpObject* iNode);
  static int SearchNodeFromLabel(const KORString& iLabel, const KORBrpScope* iScope, const KORBrpGraph* iGraph,
                                 KORListPtrKORBrpObject& oResult);
  static int GraphFilled() { return 2; }

  // Classification and diagnosis.
  static NodeType GetNodeType(const KORBrpObject* iNode);
  static void Dump(const KORBrpScope* iScope);
};

#endif
