#ifndef KORSpecSiteController_h
#define KORSpecSiteController_h

#include "KOREventSubscriber.h"

#include <vector>

class KORBaseUnknown;

// The one follower of embedded-object sites: a site registered by its first drawing has its views
// rebuilt when its object's view changes, until it is unregistered (its removal). Sites are known by
// address only: nothing is held, so a site ending with its document leaves nothing alive (its events
// end the subscription).
class KORSpecSiteController : public KOREventSubscriber
{
public:
  static KORSpecSiteController& GetController();

  void ConsiderViewModifications(KORBaseUnknown* iSite);
  void RemoveViewModifications(KORBaseUnknown* iSite);
  int IsRegistered(const KORBaseUnknown* iSite) const;
  // The view of the site's object changed (the data is the site): the views rebuild the site (a
  // KORModify dispatched through its model events).
  void OnViewChange(KORCallbackEvent iEvent, void* iSender, KORNotification* iNotification, KORCallbackData iSite,
                    KORCallback iCallback);

private:
  KORSpecSiteController() = default;
  std::vector<KORBaseUnknown*> _sites;
};

#endif
