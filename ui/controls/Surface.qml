import Marrowgate as Native

// A rectangle with `color`, `radius` and `border`. Use it wherever the corners are round: it scales sharply.
Native.Surface {}
