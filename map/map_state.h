// What the map keeps between requests: whether the coordinates have been read
// and placed, and the zoom state. Cleared at every case selection.
#pragma once

namespace korvel {

struct MapState {
  bool loaded = false;
  bool zoomed = false;

  void clear() {
    loaded = false;
    zoomed = false;
  }
};

}  // namespace korvel
