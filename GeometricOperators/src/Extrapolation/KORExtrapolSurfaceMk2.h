#ifndef KORExtrapolSurfaceMk2_h
#define KORExtrapolSurfaceMk2_h

#include "KORExtrapolSurface.h"
#include "KORMathVector2D.h"

class KORCurve;
class KORDraftSurfaceCreationData;
class KORExtrapolDraftTool;
class KORGenericRuledSurface;
class KORSurParam;
class KORSurface;

// The surface extension of this library: by the kind of the surface, its definition (NURBS, sweep),
// its profile (tabulated cylinder, revolution, directional), what represents it (fillet, offset) or
// its reference (linear transformation) is extended; planes and cylinders need nothing.
class KORExtrapolSurfaceMk2 : public KORExtrapolSurface
{
public:
  KORExtrapolSurfaceMk2(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurParam* iParam, KORSurfaceSide iSide,
                        const KORMathVector2D& iVector, short iOption);

  int Run() override;

protected:
  // The extension of a profile curve (a nested curve extension), kept apart so tests can watch it.
  virtual void ExtendProfile(KORCurve* iProfile, double iParameter, double iLength);
  // The extension of another surface with this one's parameter, side and option; its result.
  virtual KORSurface* ExtendNested(KORSurface* iSurface, const KORMathVector2D& iVector, KORSurParam** oParam);
  // The draft services that a draft surface's extension uses.
  virtual const KORExtrapolDraftTool& DraftTool() const;

private:
  void RunOnKind();
  void RunOnNurbsSurface(KORSurface* iNurbs);
  void RunOnProfileSurface();
  void RunOnDirectionalSurface();
  void RunOnConnect();
  void RunOnOffsetSurface();
  void RunOnDraft();
  void ExtendDraftOnRuled(KORDraftSurfaceCreationData& ioDraft, KORGenericRuledSurface* iRuled);
  // Raises 0x20005 with this operator's name.
  [[noreturn]] static void Refuse();
  bool IsUSide() const { return _side == LowU || _side == HighU; }

  KORSurface* _surface;
  KORSurParam* _param;
  KORSurfaceSide _side;
  KORMathVector2D _vector;
  short _option;
};

#endif
