#ifndef KORSurTo2DGlobalMapping_h
#define KORSurTo2DGlobalMapping_h

class KORGeoFactory;
class KORSurLimits;
class KORSurTo2DMapping;
class KORSurface;

// Makes the local mappings of the surfaces of a set, all onto one 2D plane. It keeps none of them:
// each belongs to its caller, who gives it back through RemoveLocalMapping.
class KORSurTo2DGlobalMapping
{
public:
  KORSurTo2DGlobalMapping(const KORSurTo2DGlobalMapping&) = delete;
  KORSurTo2DGlobalMapping& operator=(const KORSurTo2DGlobalMapping&) = delete;
  virtual ~KORSurTo2DGlobalMapping();

  virtual KORSurTo2DMapping* CreateLocalMapping(KORSurface* iSurface, const double& iValue,
                                                const KORSurLimits& iLimits) const = 0;
  // Deletes a mapping this one made; null is ignored.
  virtual void RemoveLocalMapping(KORSurTo2DMapping* iMapping) const;

protected:
  explicit KORSurTo2DGlobalMapping(KORGeoFactory* iFactory);

  KORGeoFactory* _factory = nullptr;
};

#endif
