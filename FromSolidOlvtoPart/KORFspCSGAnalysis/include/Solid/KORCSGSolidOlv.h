#ifndef KORCSGSolidOlv_h
#define KORCSGSolidOlv_h

#include "KORCSGSolid.h"

// The conversion of a legacy solid ("KOR_17_2"): made by the dictionary as the extension of such an
// element, serving KORIConvertEntity, KORICheckGeometry and KORINavigateProcedural. It alone pastes
// the solid's faces as result and knows the B-reps of a smart solid.
class KORCSGSolidOlv : public KORCSGSolid
{
  KORDeclareClass

public:
  explicit KORCSGSolidOlv(KORBaseUnknown* iElementObject = nullptr);
  ~KORCSGSolidOlv() override;

  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  // The faces of the element in result form, in the legacy order. A walk that fails, or comes back to
  // a face, raises "Impossible".
  KORRawCollint CreateListOfFR(int iElement) override;
  // The faces pasted as result features of the container, assembled into the first one's body; null
  // when one of them cannot be converted or its conversion was reported as failed. A conversion that
  // answers other than one object raises "Impossible".
  KORISpecObject_var CreateDatumFromFR(KORRawCollint iElements, KORIPrtContainer_var iContainer) override;
  // The B-rep solids (type 254, subtype 2) on the solid's chain 122; no list when there are none.
  void BuildListOfBrep() override;
  // The parents of the B-rep that holds the relations of all the elements and not that of the
  // forbidden one (0: none), the one with the fewest relations; empty when none fits.
  KORRawCollint GetBrep(KORRawCollint& ioElements, int iForbidden) override;
};

#endif
