var x // A syntax error is reported at the line of the token found.

y +;
