// Highlighting: each line shows one rule of the scanner; highlight_cases.txt says what each part is.
var y c k;
VAREXO e;
parameters alpha beta;
alpha = 0.36; beta = model;
variance = 1;
disp_y = 2;
Model;
y = 1e-3*k(-1) + .5 + 3. - 1.5d+2 + 42;
c = 1.e-3 + order;
#rc = alpha*k(+1);
  # y = c;
do i = 1 to 3; k$i = sum(j = 1 to 3: c$j); endo;
x = y /* note */ + 1;
end;
/* a /* b */ k */ steady;
/*/* b */ k */ steady;
/* outer
/* inner */
still */ steady;
/* a * b /* c */ d */ steady;
/* a
// b */
k */ steady;
shocks;
var e; periods 1:4; values 0.01; stderr 0.1;
end;
resol(order = 1, dr_algo = 0) y c;
Sigma_e = [ 0.0001; 0 2 ]; // a line comment
x = 1 +
    var_y;
initvalf foo;
sigma_e_x = 1;
/* a */* b; /* c *// d;
