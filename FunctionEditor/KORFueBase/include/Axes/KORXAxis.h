#ifndef KORXAxis_h
#define KORXAxis_h

#include "KORFEAxis.h"

class KORFunction;
class KORXYPlotDocument;

// The X axis of a plot document: its data range covers the starts and ends of the document's
// functions, rounded outward to readable limits ([0, 1] with none). It sends an update when its range
// changes; it follows the functions given to SetCallback.
class KORXAxis : public KORFEAxis
{
public:
  KORXAxis(KORXYPlotDocument* iEditor, KORUnicodeString iName, KORUnicodeString iUnit = KORUnicodeString(),
           KORRawColldouble* iValues = nullptr);
  ~KORXAxis() override;

  virtual KORXYPlotDocument* GetEditor();
  // Follows the function's updates (once per function); RemCallback stops.
  virtual void SetCallback(KORFunction* iFunction);
  virtual void RemCallback(KORFunction* iFunction);
  // Recomputes the range from the document's functions; notifies unless silent when it changed.
  virtual void ComputeMinMax(int iSilent);

  void Update() override;
  void UpdateDisplay() override;
  KORFEAxisRep* GetRep() override;
  const char* GetClassNameW() override { return "KORXAxis"; }

protected:
  // The display range follows the data range.
  void SetDataRange(double iMin, double iMax);

private:
  void FunctionUpdated(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  KORXYPlotDocument* _editor;
};

#endif
