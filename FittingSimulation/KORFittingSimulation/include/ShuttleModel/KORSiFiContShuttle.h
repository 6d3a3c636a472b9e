#ifndef KORSiFiContShuttle_h
#define KORSiFiContShuttle_h

class KORDocument;
class KORISiShuttleFactory;

// The document's container of shuttles (late type "KORSiFiContShuttle"), made on demand.
class KORSiFiContShuttle
{
public:
  // The container's shuttle factory for the document (the current editor's when null); one
  // reference, or null without a document.
  static KORISiShuttleFactory* GetFactory(KORDocument* iDocument);
};

#endif
