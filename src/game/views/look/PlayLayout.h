#pragma once

namespace ECS::Game::Views::Look {

// A part of the screen in fractions of its width and height, origin bottom-left (the engine's
// screen points).
struct ScreenRect {
    float X0 = 0.0f, Y0 = 0.0f, X1 = 1.0f, Y1 = 1.0f;

    float Width() const { return X1 - X0; }
    float Height() const { return Y1 - Y0; }
    float CentreX() const { return 0.5f * (X0 + X1); }
    float CentreY() const { return 0.5f * (Y0 + Y1); }
    bool Overlaps(const ScreenRect& other) const { return X0 < other.X1 && other.X0 < X1 && Y0 < other.Y1 && other.Y0 < Y1; }
};

// Where the parts of the game screen go for a screen of the given aspect (width / height). The
// pool tray (with its caption band, where the tap-to-play banner sits) is a dock along the
// bottom in portrait and a column on the right in landscape; the HUD read-outs take the top
// band; the camera keeps the walker and the track ahead inside Play. The pool's framing, the
// camera's framing and the in-game menu's banner all follow this one answer.
struct PlayLayout {
    bool Landscape = false;
    ScreenRect Tray;    // the whole pool panel
    ScreenRect Caption; // the band at the tray's top
    ScreenRect Tiles;   // where the pool's slots sit
    ScreenRect Hud;     // the read-outs
    ScreenRect Play;    // the rest: the track belongs here
    // Where the walker's feet go on screen.
    float WalkerX = 0.5f, WalkerY = 0.4f;

    static PlayLayout For(float aspect);
};

} // namespace ECS::Game::Views::Look
