% Pulse q para activar la detección de ciclos: el nodo 12 repite el 5.
% Press q to turn loop detection on: node 12 repeats node 5.
:- conectado(b, c), conectado(a, b).
