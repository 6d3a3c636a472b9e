#ifndef KORCSGPath_h
#define KORCSGPath_h

#include "KORCSGServices.h"
#include "KORCSGUnknown.h"
#include "KORIMfBRep.h"
#include "KORIMfBRepFactory.h"
#include "KORIMfBRepFeature.h"
#include "KORListValKORUnicodeString.h"

#include <memory>
#include <vector>

class KORCSGExpression;
class KORCSGSolid;

using KORListPtrKORCSGExpression = std::vector<KORCSGExpression*>;

// A legacy path element: the faces of the CSG tree an operation works on, each named by the node that
// made it and its number there (supports), with the faces that bound it (start and end limits) and
// those beside it (adjacent lists). Read once at construction; migrated into a B-rep feature of the
// part, an edge or a face, whose label is made from the labels of its supports. It answers the
// dictionary as KORCSGUnknown.
class KORCSGPath : public KORCSGUnknown
{
public:
  // Path types.
  static constexpr int RollingEdgeType = -249;
  static constexpr int RollingSurfaceType = -6;
  static constexpr int FaceType = -5;
  static constexpr int NoFeatureType = -3;

  // Reads path iJele of the solid's model; a refused read raises "Impossible".
  KORCSGPath(int iJele, KORCSGSolid* iSolid, int iOwnerJfc);
  ~KORCSGPath() override;

  // The B-rep feature of the path on the result of iExpr (else of its first support's node): null
  // when the first support lies under an unresolved unary operation or the type makes none. A missing
  // support node or result, or fewer labels than the type needs, raises "Impossible".
  virtual KORIMfBRepFeature_var Migre(KORCSGExpression* iExpr, int iOrientation);
  // The face of a face or rolling-surface path; null for another type; no face raises "Impossible".
  virtual KORIMfBRep_var MigreFsur(KORCSGExpression* iExpr);
  // 1 when the two supports of a rolling edge are each found among the other side's adjacent faces,
  // and so are its limits.
  virtual int MultipleRedge();
  virtual void Dump();

  // One label per face that could be labelled, in order; faces lost are dropped.
  KORListValKORUnicodeString BuildPathEtiquettes(const InfoPath* iFaces, int iCount, KORCSGExpression* iExpr);
  const InfoPath* GetAppuis(int& oCount) const;
  // 0 when every node of the supports and limits exists in the solid's tree and can be migrated, else
  // 1; the nodes that cannot are kept (once each) as blocking nodes.
  int Check();
  const KORListPtrKORCSGExpression* GetBlockingNodes() const { return _blocking.get(); }
  // The nodes of iExpr for the supports, start limits, end limits and both adjacent lists, in order.
  KORListPtrKORCSGExpression GetReferencedNodes(KORCSGExpression* iExpr) const;
  // 1 when the path's geometry is planar; a refused query raises "Impossible".
  int IsPlanar();

  int GetPathType() const { return _type; }
  int GetOwner() const { return _owner; }
  const std::vector<InfoPath>& GetSupports() const { return _supports; }
  const std::vector<InfoPath>& GetStartLimits() const { return _startLimits; }
  const std::vector<InfoPath>& GetEndLimits() const { return _endLimits; }
  const std::vector<InfoPath>& GetAdjacent1() const { return _adjacent1; }
  const std::vector<InfoPath>& GetAdjacent2() const { return _adjacent2; }

protected:
  // The B-rep factory of the solid's part; none raises "Impossible".
  KORIMfBRepFactory_var GetBRepFactory() const;
  void MakeModelCurrent() const;

private:
  KORListValKORUnicodeString BuildLabels(const std::vector<InfoPath>& iFaces, KORCSGExpression* iExpr)
  {
    return BuildPathEtiquettes(iFaces.data(), static_cast<int>(iFaces.size()), iExpr);
  }
  // With CSGDEBUG, the node whose face is labelled shown in the debugging output.
  void ShowLabelledNode(KORCSGExpression* iNode) const;
  // What Migre and MigreFsur share: the labels of the supports, the factory and the feature the cells are
  // taken on; false for a first support under an unresolved operation.
  bool Prepare(KORCSGExpression* iExpr, KORListValKORUnicodeString& oLabels, KORIMfBRepFactory_var& oFactory,
               KORISpecObject_var& oSpec);

  std::unique_ptr<KORListPtrKORCSGExpression> _blocking;
  int _type = 0;
  std::vector<InfoPath> _supports;
  std::vector<InfoPath> _startLimits;
  std::vector<InfoPath> _endLimits;
  std::vector<InfoPath> _adjacent1;
  std::vector<InfoPath> _adjacent2;
  int _owner = 0;
};

#endif
