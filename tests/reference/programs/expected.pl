case(1, [], existence_error(procedure, pdare/2)).
case(2, [a(luis)], none).
case(3, [a(juan, pedro), a(pedro, ana), a(pedro, luis)], none).
case(4, [], existence_error(procedure, nothere/1)).
case(5, [a], none).
case(6, [], type_error(callable, 1)).
case(7, [], existence_error(procedure, ana/0)).
case(8, [], none).
case(9, [a(juan), a(pedro), a(pedro)], none).
case(10, [a(1, 2)], type_error(evaluable, a/0)).
case(11, [a([], [1, 2]), a([1], [2]), a([1, 2], [])], none).
case(12, [a([a, b])], none).
case(13, [a(p), a(q)], none).
case(14, [a(3)], none).
case(15, [], type_error(evaluable, x/0)).
case(16, [], type_error(evaluable, a/0)).
case(17, [a(A, B, [2, 4])], none).
case(18, [], none).
case(19, [], existence_error(procedure, a/0)).
case(20, [a(2)], none).
case(21, [a(zero_divisor)], none).
case(22, [a(20)], none).
case(23, [a(ninguno)], none).
case(24, [a(1, A), a(2, B)], none).
case(25, [a(existence_error(procedure, nothere/1))], none).
case(26, [a(1, 2, A), a(B, C, type_error(evaluable, a/0))], none).
case(27, [], pelota).
case(28, [a(2)], none).
case(29, [], fin).
case(30, [a(A, 2)], none).
