import QtQuick
import SdkUi

// An activity spinner of the given radius and colour, always turning.
SpinnerRing {
    id: spinner

    RotationAnimator on rotation  {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: spinner.visible
    }
}
