#ifndef KORConnectToolCheck_h
#define KORConnectToolCheck_h

class KORConnectTool;

// Raises "GeoOpInSweepInvalidRadius_ERR_3007" when a fillet tool gives a radius that is not finite:
// the constant radius, or the variable radius sampled along the spine's limits. Other tools pass.
void KORCheckConnectToolRadius(const KORConnectTool* iTool);

#endif
