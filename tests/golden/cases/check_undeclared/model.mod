// Undeclared names in equations, # lines and values, found once at the line they are read on; calls, loop indexes, indexed bases and # definitions stay quiet in the model block; CR line ends.
var y k c d;
varexo e;
parameters a b;
a = 0.3; b = 0.5;
alpha = a +
  b;
/* a block comment
   over three lines
   with gamma in it */
model;
# rcap = a*k(-1) + delta
y = rcap + exp(k) + e + Foo
  + bar (1) + ln (c);   // a line comment with zeta
do i = 1 to 2; /* a comment
  in the loop */
  c = d(-1) + w$i + i*gamma;
endo;
k = sum(j = 1 to 2: j*theta) + RCAP + later;
# later = 1
end;
initval;
y = 1 + kappa;
k = rcap; c = 1; e = 0;
end;
shocks;
var e;
periods 1;
values (psi);
end;
Sigma_e = [ (0.1*omega) ];
