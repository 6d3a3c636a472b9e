#ifndef KOROleSiteEvents_h
#define KOROleSiteEvents_h

#include "KORClassMacros.h"
#include "KOREventSubscriber.h"
#include "KOROleTypes.h"

// What stands behind a site's KORIInsertedObject and KORIContentObjectEvents here: started, it is the
// sink of the view of the site's OLE object (held while advised) and publishes its view-change event
// at each change the object reports; stopped, or ended, it has left the object.
class KOROleSiteEvents : public KORBaseUnknown, public KOREventSubscriber
{
  KORDeclareClass

public:
  // Serves both interfaces on a site (a feature); nothing for anything else.
  static void Attach(KORBaseUnknown* iSite);

  // The site holds this object: it is not referenced back.
  explicit KOROleSiteEvents(KORBaseUnknown* iSite) : _site(iSite) {}
  ~KOROleSiteEvents() override;

  // KORIInsertedObject. Starting twice advises once.
  void Start();
  void Stop();
  // KORIContentObjectEvents.
  KORCallbackEvent GetViewChangeEvent() { return "KOROleSiteViewChanged"; }
  KOREventSubscriber* GetEventPublisher() { return this; }

private:
  class Sink : public IAdviseSink
  {
  public:
    explicit Sink(KOROleSiteEvents& iOwner) : _owner(iOwner) {}
    HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
    // Lives as long as its owner.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    void OnViewChange(DWORD iAspect, long iIndex) override;

  private:
    KOROleSiteEvents& _owner;
  };

  KORBaseUnknown* _site;
  Sink _sink{*this};
  IViewObject* _view = nullptr;
};

#endif
