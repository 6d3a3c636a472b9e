#ifndef KORExtrude_h
#define KORExtrude_h

#include "KORExtrudeDef.h"
#include "KORListPtrKORCurve.h"
#include "KORListPtrKORExtrude.h"
#include "KORListPtrKORGeometry.h"
#include "KORRawCollint.h"

#include <memory>
#include <vector>

class KORExtrudeSingle;

// The product of one profile geometry with one center geometry (points, macro points, points on curves
// or surfaces, curves, p-curves, edge curves, surfaces) under an extrusion definition. Macro geometry is
// split into elements, each element hung on the previous extrusion of the geometry it lies on, one
// single extrusion made per pair of elements, and their results assembled into an edge curve, a
// surface or a macro point. The previous extrusions must outlive this one.
class KORExtrude
{
public:
  KORExtrude(KORGeometry* iProfile, KORGeometry* iCenter, KORListPtrKORExtrude& iPrevious,
             KORExtrudeDef* iDefinition);
  virtual ~KORExtrude();
  // Single extrusions are owned: a copy would free them twice.
  KORExtrude(const KORExtrude&) = delete;
  KORExtrude& operator=(const KORExtrude&) = delete;

  // The assembled result (kept once made).
  KORGeometry* GetResult();
  // The result of one pair of elements, preferring the single extrusion hung on iPrevious.
  KORGeometry* GetResult(KORGeometry* iProfileElement, KORGeometry* iCenterElement, KORExtrude* iPrevious);
  unsigned char IsOrientationChanged();

  long GetSinglesCount() const { return static_cast<long>(_singles.size()); }
  KORExtrudeSingle* GetSingle(long iIndex) const { return _singles[static_cast<size_t>(iIndex)].get(); }
  int GetDimension() const { return _dimension; }
  double GetLength() const { return _length; }

private:
  static short MakeListFromMacro(KORGeometry* iGeometry, KORListPtrKORGeometry& oElements,
                                 KORListPtrKORGeometry& oSupports, KORListPtrKORExtrude& iPrevious);
  static void MakeListFromCurve(const KORCurve* iCurve, KORListPtrKORCurve& oList);
  static KORExtrudeSingle* SearchForPrevExtrude(KORListPtrKORExtrude& iPrevious, const KORGeometry* iProfile,
                                                const KORGeometry* iCenter, int& oIndex);
  void AddSingle(KORGeometry* iProfile, KORGeometry* iCenter, KORExtrudeSingle* iPrevious,
                 KORExtrudeDef::ConnexionType iConnexion, int iIndex);
  KORGeometry* AssemblePoints();

  std::vector<std::unique_ptr<KORExtrudeSingle>> _singles;
  KORRawCollint _previousIndices;
  KORExtrudeDef* _definition;
  KORGeometry* _profile;
  KORGeometry* _center;
  KORGeometry* _result = nullptr;
  int _dimension = 0;
  KORListPtrKORExtrude _previous;
  double _length = 0.;
};

#endif
