// A name that begins with a statement keyword, at the start of a statement, is read as the keyword followed by the rest: varphi = 0.5; declares phi.
var y k;
varexo e;
parameters phi_l;
varphi = 0.5;
