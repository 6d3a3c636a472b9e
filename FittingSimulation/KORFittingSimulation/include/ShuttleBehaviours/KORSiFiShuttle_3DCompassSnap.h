#ifndef KORSiFiShuttle_3DCompassSnap_h
#define KORSiFiShuttle_3DCompassSnap_h

#include "KORFeatureExtension.h"

class KORMathAxis;

// Where the compass snaps on a shuttle (KORI3DCompassSnap on "SHUTTLE"): on the anchor nearest to
// where it was dropped, when it was dropped on the shuttle or, outside axis-only mode, on one of its
// products. Kept per feature: the selected anchor (-1 for none) is what the last snap chose, and what
// the edition dialog's "New" and "Delete" and an axis-only move use.
class KORSiFiShuttle_3DCompassSnap : public KORFeatureExtension
{
  KORDeclareClass

public:
  explicit KORSiFiShuttle_3DCompassSnap(KORFeature* iFeature);
  ~KORSiFiShuttle_3DCompassSnap() override;

  // The compass-snap extension of a shuttle, null for anything else (not referenced).
  static KORSiFiShuttle_3DCompassSnap* Of(KORBaseUnknown* iObject);

  // KORI3DCompassSnap: 0 when the shuttle handles the snap, 1 otherwise (ioAxis then unchanged).
  int SnapCompass(KORBaseUnknown* iPicked, KORMathAxis* ioAxis);

  int GetSelectedAnchor() const { return _selectedAnchor; }
  void SetSelectedAnchor(int iAnchor) { _selectedAnchor = iAnchor; }

private:
  bool HandlesSnap(KORBaseUnknown* iPicked);
  int _selectedAnchor = -1;
};

#endif
