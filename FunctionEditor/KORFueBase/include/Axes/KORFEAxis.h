#ifndef KORFEAxis_h
#define KORFEAxis_h

#include "KORGraphicObj.h"
#include "KORUnicodeString.h"

class KORFEAxisRep;
class KORRawColldouble;

// What both axis kinds share: unit, values to display, data range, display range and the scale that
// maps axis values to plot coordinates (plot y = value x magnitude + offset).
class KORFEAxis : public KORGraphicObj
{
public:
  // A null list makes an empty one; a given list is taken over and marks the values explicit.
  KORFEAxis(KORUnicodeString iName, KORUnicodeString iUnit, KORRawColldouble* iValues);
  ~KORFEAxis() override;

  virtual void SetUnit(const KORUnicodeString& iUnit, int iSilent);
  virtual KORUnicodeString GetUnit();
  // Takes the list over (null: an empty one); explicit when not null.
  virtual void SetValuesToDisplay(KORRawColldouble* iValues, int iSilent);
  virtual KORRawColldouble* GetValuesToDisplay();
  virtual double GetMin();
  virtual double GetMax();
  virtual void SetScaleCoefficients(double iMagnitude, double iOffset, double iMinToDisplay, double iMaxToDisplay,
                                    int iSilent);
  virtual void SetScaleCoefficients(double iMagnitude, double iOffset, int iSilent);
  virtual double GetScaleMagnitude();
  virtual double GetScaleOffset();
  virtual double GetMinToDisplay();
  virtual double GetMaxToDisplay();
  // Forgets the rep without deleting it, after taking it out of the viewer.
  virtual void ResetRep();
  virtual void UpdateDisplay();
  // Null here: the axis kinds make theirs.
  virtual KORFEAxisRep* GetRep();

  void Undisplay(KOR2DViewer* iViewer) override;
  void Dump() override;
  void AutoTest() override;
  void Update() override;
  void BuildDisplay(KOR2DViewer* iViewer) override;
  const char* GetClassNameW() override { return "KORFEAxis"; }

  int HasExplicitValues() const { return _explicitValues; }

protected:
  // Stores the data range, silently.
  void SetDataRange(double iMin, double iMax);
  // The values list rebuilt at the multiples of the step inside [iMin, iMax], when not explicit.
  void FillValuesFromRange(double iMin, double iMax);
  // Rebuilds the rep when there is one and redraws its viewer.
  void RefreshRep();

  KORUnicodeString _unit;
  KORRawColldouble* _values = nullptr;
  int _explicitValues = 0;
  double _min = 0.0;
  double _max = 0.0;
  double _minToDisplay = 0.0;
  double _maxToDisplay = 1.0;
  double _magnitude = 1.0;
  double _offset = 0.0;
  KORFEAxisRep* _rep = nullptr;
};

#endif
