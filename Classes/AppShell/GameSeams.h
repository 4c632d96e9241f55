// Installs what the lower layers call up into the screens: the shortage
// dialog of the balance manager, the award popup of the achievements, the
// collected-item listener of the collection channel (which also counts
// completed suits) and the ads gate's question whether the tutorial holds ads
// back. The launch calls install() before the first scene; screen tests call
// it in their fixture.
#pragma once

class GameSeams {
public:
    // Installs all four; calling it again changes nothing.
    static void install();
    // Whether all four are installed as install() installs them.
    static bool installed();
};
