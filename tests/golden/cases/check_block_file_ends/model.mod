// A block whose 'end;' is missing at the end of the file: the finding stands at the block's keyword.
var y k;
varexo e;
periods 20;
model;
y = k(-1) + e;
k = y;
end;
shocks;
var e;
periods 1;
values 0.1;
