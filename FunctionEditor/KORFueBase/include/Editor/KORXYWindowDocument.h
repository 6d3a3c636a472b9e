#ifndef KORXYWindowDocument_h
#define KORXYWindowDocument_h

#include "KORDlgDocument.h"
#include "KORString.h"

class KORCommand;
class KORInteractiveApplication;
class KORNotification;
class KORXYPlotDocument;

typedef int XYPlotDocumentType;

// The top window of a plot: it holds one XY plot document ("KORXYPlotDocument"), an editor document
// for a non-zero type. The window stays hidden until its owner shows it.
class KORXYWindowDocument : public KORDlgDocument
{
public:
  KORXYWindowDocument(KORCommand* iFather, KORInteractiveApplication* iApplication, const KORString& iName,
                      XYPlotDocumentType iType);
  ~KORXYWindowDocument() override;

  KORXYPlotDocument* GetEditor() { return _plot; }
  KORNotification* GetFECloseNotification();
  void DestroyXYPlot();
  void Reframe();

private:
  KORXYPlotDocument* _plot = nullptr;
};

#endif
