#ifndef KORVisuSolVertex_h
#define KORVisuSolVertex_h

#include "KORClassMacros.h"
#include "KORPoint.h"

#include <memory>

class KORSubGeoDelegates;

// A vertex of a solid as an object of its own, so that it can be shown: it is shown as a marker at its
// first point (KORI3DGeoVisu, through the extension on its class) and answers the interfaces of its
// second point. It takes both points out of their containers when it ends. Made only by its
// constructor.
class KORVisuSolVertex : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORVisuSolVertex(KORPoint_var iShown, KORPoint_var iAnswering);
  ~KORVisuSolVertex() override;
  static KORBaseUnknown* CreateItself() { return nullptr; }

  // Its class's own interfaces, then the second point's, then the extensions of its class.
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  using KORBaseUnknown::QueryInterface;

  const KORPoint_var& GetShownPoint() const { return _shown; }

private:
  KORPoint_var _shown;
  KORPoint_var _answering;
  std::unique_ptr<KORSubGeoDelegates> _delegates;
};

#endif
